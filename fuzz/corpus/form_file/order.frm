Begin Form Order
   Caption = "Order"
   Width = 136
   Height = 38
   Begin QyEdit Due
      Left = 8
      Top = 8
      Width = 120
      Height = 22
      DataType = 12   'MM/DD/YYYY
   End
End
