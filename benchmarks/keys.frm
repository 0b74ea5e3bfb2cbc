Begin Form Keys
   Caption = "Keys"
   Width = 200
   Height = 60
   Begin QyEdit Field
      Left = 8
      Top = 8
      Width = 120
      Height = 22
      DataType = 3
   End
End
